// Paints a thumbnail's backdrop: sky or pattern, sun or moon, the far
// horizon and the ground the figure stands on. Decor and sprinkles have their
// own painters.
#pragma once

#include "looks.h"

class QPainter;

namespace dorvane::assets {

class RandomStream;

class ScenePainter {
  public:
    ScenePainter(QPainter& painter, const SceneLook& look, RandomStream& random);

    void PaintSky();
    void PaintLight();
    void PaintHorizon();
    void PaintGround();

  private:
    void PaintPattern();
    void PaintWater();
    void PaintHills();
    void PaintMountains();
    void PaintSkyline();

    QPainter& painter_;
    const SceneLook& look_;
    RandomStream& random_;
};

}  // namespace dorvane::assets
