#pragma once

namespace varnex {

// The run's own stand-in holds back each message that it sends for `seconds` of its clock, which
// steps with the frames, as a far server answers late. Meanwhile the frames still wait, up to the
// longest hold, for whatever is on its way across the machine, such as a request not yet read, a
// link that opens or a ping; they go on without waiting only while all that the client awaits is
// held back by the stand-in. So a held answer takes the same frames however busy the machine is,
// and the client's limits counted in frames never run out while the wire is slow. Going, it lets
// the stand-in send at once again; what it held back before still comes at its time, and the
// frames go on asking for the rest of the test.
class HeldBackAnswers {
 public:
  explicit HeldBackAnswers(double seconds);
  HeldBackAnswers(const HeldBackAnswers&) = delete;
  HeldBackAnswers& operator=(const HeldBackAnswers&) = delete;
  ~HeldBackAnswers();
};

}  // namespace varnex
