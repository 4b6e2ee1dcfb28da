/*
 * Draws a sprite or a plain quad straight into the draw list. Nothing is kept between paintings,
 * so a new sprite or fill needs no dirty mark. Paint and WarmPictures get their scale from the
 * same PictureScale, so that warming asks for the picture that painting will use at that size and
 * detail.
 */
#include "engine/ui/ui_image.h"

#include "engine/assets/fields.h"

namespace engine {
namespace {

bool IsSliced(const Texture& texture) {
    const Border& border = texture.Borders();
    return border.left + border.right + border.bottom + border.top > 0;
}

}  // namespace

void UiImage::Describe(Fields<UiImage>& fields) {
    fields.Include<UiGraphic>();
    fields.Add("sprite", &UiImage::sprite);
    fields.Add("fillAmount", &UiImage::fillAmount).Range(0, 1);
    fields.Add("keepAspect", &UiImage::keepAspect);
    fields.Add("borderScale", &UiImage::borderScale).Range(0.01f);
}

void UiImage::Paint(Painting& painting) {
    Rect area = OwnRect().LocalRect();
    Brush& brush = painting.brush;
    brush.tint = brush.tint * GetColor();
    if (brush.tint.a <= 0 || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    Vec2 stretch = texture ? area.Size() / texture->Size() : Vec2(1);
    if (texture && keepAspect) {
        // A 100 x 50 texture in a 200 x 200 area has stretches 2 and 4; the smaller gives a
        // centred 200 x 100.
        stretch = Vec2(std::min(stretch.x, stretch.y));
        area = Rect::Around(area.Center(), texture->Size() * stretch);
    }
    // Cut after the fitting, so that the share is one of the drawn width. The unsliced quad ends
    // its texture coordinates at the same share and is cropped, not squeezed.
    area.max.x = Lerp(area.min.x, area.max.x, fillAmount);

    if (texture)
        brush.picture = texture->PictureAt(PictureScale(*texture, OwnRect().LocalRect().Size(), painting.detail));
    if (texture && IsSliced(*texture)) {
        painting.list.AddSliced(brush, area, *texture, borderScale);
    } else {
        painting.list.AddQuad(brush, area, {{0, 0}, {fillAmount, 1}});
    }
}

void UiImage::WarmPictures(float detail) {
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    if (texture) texture->PictureAt(PictureScale(*texture, OwnRect().LocalRect().Size(), detail));
}

float UiImage::PictureScale(const Texture& texture, Vec2 size, float detail) const {
    if (IsSliced(texture)) return detail * borderScale;
    const Vec2 stretch = size / texture.Size();
    // Without keepAspect the more magnified axis decides.
    return detail * (keepAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y));
}

}  // namespace engine
