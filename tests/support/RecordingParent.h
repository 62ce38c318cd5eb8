// A parent at the top of an object tree that records every message reaching it.
#pragma once

#include <string>
#include <vector>

#include "objects/ObjectParent.h"

namespace oppelby::testing {

class RecordingParent : public ObjectParent {
public:
    bool IsGameLogicLayer() const override { return true; }
    void HandleMessage(const Message& message, const std::shared_ptr<GameObject>&, bool&,
                       bool&) override {
        messages.push_back(message.Text());
    }
    std::vector<std::string> messages;
};

}  // namespace oppelby::testing
