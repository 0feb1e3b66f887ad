/*
 * Keeps the steps in a deque with an index next_ that splits done steps from undone ones; Record
 * trims and appends, while Undo and Redo only move next_ and return the stored Before or After
 * project.
 */
#include "workspace/UndoHistory.h"

#include <stdexcept>
#include <utility>

namespace balka {

void UndoHistory::Record(UndoStep step) {
    // Undone steps are dropped first, so the merge check below sees the last done step.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end());
    if (!steps_.empty() && !step.MergeKey.empty() && steps_.back().MergeKey == step.MergeKey) {
        // A merged step keeps its first Before, so one undo reverts all of the typing.
        steps_.back().After = std::move(step.After);
        return;
    }
    steps_.push_back(std::move(step));
    if (steps_.size() > Capacity) {
        steps_.pop_front();
    }
    next_ = steps_.size();
}

void UndoHistory::Clear() {
    steps_.clear();
    next_ = 0;
}

std::string UndoHistory::UndoAction() const {
    return CanUndo() ? steps_[next_ - 1].Action : std::string();
}

std::string UndoHistory::RedoAction() const {
    return CanRedo() ? steps_[next_].Action : std::string();
}

std::string UndoCommandText(const std::string& verb, const std::string& step) {
    if (step.empty()) {
        return verb;
    }
    const std::string nominative = "очистка ";
    // Prefix test: "очистка геометрии" becomes "очистку геометрии".
    if (step.rfind(nominative, 0) == 0) {
        return verb + " очистку " + step.substr(nominative.size());
    }
    return verb + " " + step;
}

const ProjectData& UndoHistory::Undo() {
    if (!CanUndo()) {
        throw std::logic_error("нет действия для отмены");
    }
    --next_;
    return steps_[next_].Before;
}

const ProjectData& UndoHistory::Redo() {
    if (!CanRedo()) {
        throw std::logic_error("нет действия для повтора");
    }
    ++next_;
    return steps_[next_ - 1].After;
}

} // namespace balka
