#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

/// A sprite stretched over its rectangle, nine-sliced if its texture has borders. Without one, a plain colour.
class UiImage final : public UiGraphic {
public:
    static void Describe(Fields<UiImage>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> newSprite) { sprite = std::move(newSprite); }
    /// The share of its width that shows, from the left.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

private:
    void Paint(Painting& painting) override;
    void WarmPictures(float detail) override;
    /// Screen pixels to one of the texture's, for its picture at `detail` in an area of `size`.
    float PictureScale(const Texture& texture, Vec2 size, float detail) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;
    /// Fits the sprite into the middle of the rectangle without distorting it.
    bool keepAspect = false;
    /// Units to a pixel of the nine-slice borders.
    float borderScale = 1;
};

}  // namespace engine
