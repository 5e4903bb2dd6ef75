#pragma once
// The value sent with an event: any value, or none (an empty std::any).
#include <any>
#include <string>

namespace gemhop {

using EventValue = std::any;

// A short text for log lines: the value for numbers, bools, texts and characters,
// "null" for none, "<type>" for anything else.
std::string describeEventValue(const EventValue& value);

}  // namespace gemhop
