#pragma once

#include <string>

#include "state/host.h"

namespace zekra::ui {

// A player that keeps its URL and plays nothing: for tests, which read
// back what they were pointed at.
class SilentPlayer final : public MediaPlayer {
 public:
  void setUrl(const std::string& path) override { url_ = path; }
  const std::string& url() const override { return url_; }
  void play() override {}
  void stop() override {}
  void fastReverse() override {}

 private:
  std::string url_;
};

}  // namespace zekra::ui
