#pragma once

#include <string>

// Where the benchmark draws: the X server in DISPLAY, else one of its own
// (Xvfb) when that is installed, else Qt's offscreen platform. Call before
// the application object is made.
class BenchDisplay {
 public:
  BenchDisplay();
  ~BenchDisplay();
  BenchDisplay(const BenchDisplay&) = delete;
  BenchDisplay& operator=(const BenchDisplay&) = delete;

  const std::string& description() const { return description_; }

 private:
  int xvfb_ = 0;  // process id of our own X server
  std::string description_;
};
