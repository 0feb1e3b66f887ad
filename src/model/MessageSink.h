// Where window models send their refusals and news: one text per message box with a single OK
// button; and the rare question that must be answered before something is lost.
#pragma once

#include <string>

namespace balka {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A refusal or an error: the box carries the warning icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // Something done, for the user's information; a sink that makes no difference shows it as
    // any other message.
    virtual void ShowInformation(const std::string& text) { ShowMessage(text); }
    // A question before a change that cannot be taken back (a deletion from a reference file):
    // true when the user answers yes. A sink that cannot ask answers no, so nothing goes.
    virtual bool Confirm(const std::string& /*question*/) { return false; }
};

} // namespace balka
