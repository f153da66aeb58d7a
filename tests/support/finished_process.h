#pragma once

#include <unistd.h>

#include <sys/types.h>
#include <sys/wait.h>

namespace zekra::testing {

// A process id that no process holds any more: a child that has exited and
// been reaped.
inline pid_t finishedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

}  // namespace zekra::testing
