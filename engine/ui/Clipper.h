#pragma once
// What the clipping registry asks of a clipper each frame.
namespace engine {

class Clipper {
public:
    virtual ~Clipper() = default;
    virtual void performClipping() = 0;
};

}  // namespace engine
