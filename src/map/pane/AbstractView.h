#pragma once
// A view that converts points between its local, port and global coordinates.

class SPoint;

class AbstractView {
public:
    virtual ~AbstractView() = default;
    virtual SPoint LocalToPortPoint(const SPoint& p) const = 0;
    virtual SPoint PortToLocalPoint(const SPoint& p) const = 0;
    virtual SPoint PortToGlobalPoint(const SPoint& p) const = 0;
    virtual SPoint GlobalToPortPoint(const SPoint& p) const = 0;
};
