#pragma once

#include "engine/scene/editor_outlines.h"
#include "game/world/camera/smooth_camera_2d.h"
#include "game/world/levels/background_manager.h"
#include "game/world/levels/secret_trigger.h"

/// What there is to know about a level, on the root of its template.
class LevelDef final : public engine::SceneComponent, public engine::IEditorOutlined {
public:
    using Border = SmoothCamera2D::RestrictionBorder;

    static void Describe(engine::Fields<LevelDef>& fields);

    int Chapter() const { return _chapter; }
    int LevelNumber() const { return _levelNumber; }
    float CameraOrthoSize() const { return _cameraOrthoSize; }
    engine::Vec3 CameraPosition() const { return _cameraPosition; }
    const std::shared_ptr<Border>& CameraRestictionBorder() const { return _cameraRestictionBorder; }
    ::BackgroundType BackgroundType() const { return _backgroundType; }
    int XPReward() const { return _xpReward; }
    int CoinsReward() const { return _coinsReward; }
    int TicketsReward() const { return _ticketsReward; }
    OnTrigger2DListener* FinishListener() const { return _finishListener; }
    const std::vector<engine::Ref<SecretTrigger>>& SecretTriggers() const { return _secretTriggers; }
    int SecretsCount() const { return static_cast<int>(_secretTriggers.size()); }

    /// With `runtime`, asks the secrets themselves, which know from the level's first frame on. Without, asks the
    /// store, which also works on a template.
    int GetPassedSecretsCount(bool runtime) const;
    /// Where a secret of this level is stored. Nothing parts the chapter from the number, so 1-12 and 11-2 share keys.
    std::string SecretKey(const SecretTrigger& secret) const;

    /// The camera's border.
    void DrawOutlines(engine::EditorOutlines& outlines) const override;

private:
    void OnFirstFrame() override;

    int _chapter = 1;
    int _levelNumber = 1;
    float _cameraOrthoSize = 9;
    engine::Vec3 _cameraPosition{0, 0, -10};
    std::shared_ptr<Border> _cameraRestictionBorder = std::make_shared<Border>();
    ::BackgroundType _backgroundType = ::BackgroundType::Cave;
    int _xpReward = 100;
    int _coinsReward = 50;
    int _ticketsReward = 1;
    engine::Ref<OnTrigger2DListener> _finishListener;
    std::vector<engine::Ref<SecretTrigger>> _secretTriggers;
};
