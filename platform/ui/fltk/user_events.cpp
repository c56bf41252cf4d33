/*
 * Keeps user actions in one first-in, first-out queue that RunUserActions empties, while a depth
 * count raised by ModelSyncScope, which may nest, decides whether new ones are taken.
 */
#include "platform/ui/fltk/user_events.h"

#include <deque>
#include <utility>

namespace ui::fltk {

namespace {

std::deque<std::function<void()>> queue;
int syncDepth = 0;

}  // namespace

void PostUserAction(std::function<void()> action) {
  if (syncDepth == 0) queue.push_back(std::move(action));
}

bool HasUserActions() {
  return !queue.empty();
}

void RunUserActions(const std::function<void()>& afterEach) {
  while (!queue.empty()) {
    std::function<void()> action = std::move(queue.front());
    // Removed before it runs, since the action may itself call RunUserActions and must not be
    // found there again.
    queue.pop_front();
    action();
    afterEach();
  }
}

ModelSyncScope::ModelSyncScope() {
  ++syncDepth;
}
ModelSyncScope::~ModelSyncScope() {
  --syncDepth;
}

}  // namespace ui::fltk
