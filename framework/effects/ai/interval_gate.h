#pragma once
// The test cadence of the sight states: every frame with an interval of 0
// or less, else once per interval of scaled time, the first test at once.
//
//   gate_.Prepare(_interval);          // at enter
//   if (gate_.Pass(_interval)) Test(); // every frame

#include "framework/foundation/services/timer.h"

namespace kestrun {

class IntervalGate {
public:
    void Prepare(float interval) {
        timer_.SetDuration(interval);
        timer_.Reset();
        timer_.SetFinishedForward();
    }
    bool Pass(float interval) {
        if (interval <= 0.0f) return true;
        timer_.Tick(1.0f);
        if (!timer_.IsFinished()) return false;
        timer_.Reset();
        return true;
    }

private:
    Timer timer_;
};

} // namespace kestrun
