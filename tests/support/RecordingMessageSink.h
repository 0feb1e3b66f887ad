// A MessageSink that keeps every message box's text, in order, and every question asked, which
// it answers with Answer.
#pragma once

#include "model/MessageSink.h"

#include <string>
#include <vector>

namespace balka {

class RecordingMessageSink : public MessageSink {
  public:
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    bool Answer = true;
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    bool Confirm(const std::string& question) override {
        Questions.push_back(question);
        return Answer;
    }
};

} // namespace balka
