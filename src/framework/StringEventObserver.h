#pragma once
// The dispatcher's table for text keys.
#include "framework/EventObserver.h"
#include "framework/EventValue.h"

#include <string>

namespace gemhop {

class StringEventObserver : public EventObserver<StringEventObserver, std::string, EventValue> {
public:
    static constexpr const char* kKeyTypeName = "string";
    static std::string describeValue(const EventValue& value) { return describeEventValue(value); }
};

}  // namespace gemhop
