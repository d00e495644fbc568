#pragma once
// The zoom of one pane, shared between the pane and whoever paints or animates it: a zoom
// step from 0 to 9 turned into pixels per map unit between the layout policy's minimum and
// standard scales, or a temporary scale while an animation runs.

#include "platform/SPoint.h"
#include "platform/SRect.h"

class Scalable;

class MapScale {
public:
    // The policy is not owned.
    MapScale(Scalable* policy, int setting) : mPolicy(policy), mSetting(setting) {}
    MapScale(const MapScale&) = delete;
    MapScale& operator=(const MapScale&) = delete;
    virtual ~MapScale() = default;

    // 1.0 without a policy.
    virtual double StandardScale() const;
    // 0.0 without a policy.
    virtual double MinimumScale() const;
    virtual void SetPolicy(Scalable* policy) { mPolicy = policy; }
    virtual void Set(int setting) { mSetting = setting; }
    virtual int Setting() const { return mSetting; }
    virtual void SetTemporaryScale(double s);
    virtual void EndTemporaryScale() { mTemporary = false; }
    // Step 5 gives the standard scale, step 0 (and any step below) the minimum; between them
    // it grows with the step to the power 1.5.
    virtual double Scale() const;
    // The zoom against the standard scale, which text sizes follow.
    virtual double RelativeScale() const;
    virtual double Scale(double d) const { return Scale() * d; }
    virtual SPoint Scale(const SPoint& p) const;
    virtual SRect Scale(const SRect& r) const { return r * Scale(); }

private:
    double mTemporaryScale = 0.0;
    bool mTemporary = false;
    Scalable* mPolicy; // not owned
    int mSetting;
};
