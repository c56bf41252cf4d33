// The user's input as FLTK reports it, queued and run later from the message processing, so
// that the program's handlers never run inside a widget's own event code.
#pragma once

#include <functional>

namespace ui::fltk {

// Queues an action (a call of ui::ClickAsUser and its like). Ignored while the widgets are
// being brought in step with the model: what that does to them is no user's doing.
void PostUserAction(std::function<void()> action);
bool HasUserActions();
// Runs the queued actions in order, calling AfterEach after every one; actions that the
// handlers queue meanwhile (by processing messages themselves) run in the same turn.
void RunUserActions(const std::function<void()>& afterEach);

// While one exists, PostUserAction drops what it is given.
class ModelSyncScope {
 public:
  ModelSyncScope();
  ~ModelSyncScope();
  ModelSyncScope(const ModelSyncScope&) = delete;
  ModelSyncScope& operator=(const ModelSyncScope&) = delete;
};

}  // namespace ui::fltk
