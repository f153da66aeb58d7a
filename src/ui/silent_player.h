#pragma once

#include <string>

#include "state/host.h"

namespace zekra::ui {

// A player that keeps what it is told and plays nothing: for machines
// without sound and for tests, which read back what was asked of it.
class SilentPlayer final : public MediaPlayer {
 public:
  void setUrl(const std::string& path) override {
    url_ = path;
    playing_ = !path.empty();
  }
  const std::string& url() const override { return url_; }
  void play() override { playing_ = !url_.empty(); }
  void stop() override { playing_ = false; }
  void fastReverse() override { ++rewinds_; }
  bool playing() const { return playing_; }
  int rewinds() const { return rewinds_; }

 private:
  std::string url_;
  bool playing_ = false;
  int rewinds_ = 0;
};

}  // namespace zekra::ui
