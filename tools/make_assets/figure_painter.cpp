#include "figure_painter.h"

#include "accessory_painter.h"
#include "face_painter.h"
#include "figure_geometry.h"
#include "hair_painter.h"
#include "outfit_painter.h"
#include "prop_painter.h"

namespace dorvane::assets {

FigurePainter::FigurePainter(QPainter& painter, const FigureLook& look)
    : painter_(painter), look_(look) {}

void FigurePainter::Paint(double centreX) {
    const FigureGeometry geometry = FigureGeometry::ForPose(look_.pose, centreX);
    AccessoryPainter accessories(painter_, look_, geometry);
    HairPainter hair(painter_, look_, geometry);
    OutfitPainter outfit(painter_, look_, geometry);

    accessories.PaintBack();
    hair.PaintBackHair();
    outfit.PaintBehindHead();
    outfit.PaintBody();
    outfit.PaintArms();
    hair.PaintHead();
    FacePainter(painter_, look_, geometry).Paint();
    hair.PaintFrontHair();
    accessories.PaintHeadwear();
    PropPainter(painter_, look_, geometry).Paint();
}

}  // namespace dorvane::assets
