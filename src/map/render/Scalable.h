#pragma once
// Anything that states the scale range of a view, in pixels per map unit; the pane's zoom
// interpolates between the two.

class Scalable {
public:
    virtual ~Scalable() = default;
    virtual double MinScale() const = 0;
    virtual double StandardScale() const = 0;
};
