#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>

namespace brevando::testing {

// While it lives, no file of the process grows past the given size, as on a full disk: a write
// beyond it fails (SIGXFSZ ignored) rather than ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    set_ = getrlimit(RLIMIT_FSIZE, &before_) == 0;
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    set_ = set_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (set_) setrlimit(RLIMIT_FSIZE, &before_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the limit holds; the tests that need it check this first.
  bool Set() const { return set_; }

 private:
  rlimit before_{};
  bool set_ = false;
};

}  // namespace brevando::testing
#endif
