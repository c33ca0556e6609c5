#pragma once
// A line through a list of points (a guide path, an agent's route), drawn with a width and colours.
//
// - Points are in world space when useWorldSpace (the default), else in the object's local space.
// - Its bounds for visibility are the box around its points, widened by half the larger width; a line
//   with no points draws nothing and is never visible.
// - SetPosition / GetPosition out of range log a warning and do nothing / answer (0, 0, 0).

#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;  // = true
    bool loop = false;          // = false: the last point joins the first
    float startWidth = 0.1f;    // = 0.1 m
    float endWidth = 0.1f;      // = 0.1 m
    Color startColor{1.f};      // = white
    Color endColor{1.f};        // = white

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points are (0, 0, 0); negative counts as 0
    void SetPosition(int index, const Vec3& position);
    [[nodiscard]] Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions);
    [[nodiscard]] const std::vector<Vec3>& Positions() const { return positions_; }

    [[nodiscard]] std::optional<Bounds> WorldBounds() const override;

    static void DeclareType();

  private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
