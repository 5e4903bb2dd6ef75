#pragma once
// The dispatcher's table for integer keys (EventKey constants).
#include "framework/EventObserver.h"
#include "framework/EventValue.h"

#include <string>

namespace gemhop {

class IntEventObserver : public EventObserver<IntEventObserver, int, EventValue> {
public:
    static constexpr const char* kKeyTypeName = "int";
    static std::string describeValue(const EventValue& value) { return describeEventValue(value); }
};

}  // namespace gemhop
