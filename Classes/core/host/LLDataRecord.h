// Analytics events, which go to the host's analytics service.
#pragma once

#include <string>

#include "core/host/Host.h"

namespace drel {

// The host's analytics class, method by method.
class UmengHelper {
public:
    using Text = const std::string&;

    // Only the name is given, so the value and timing keep the defaults of AnalyticsEvent.
    static void eventWithoutAttribute(Text event) { send({event}); }
    static void eventWithSingleAttribute(Text event, Text value) { send({event, value}); }
    // The nullopt fills the place of the value, so that the timing lands in the third member of
    // the event.
    static void eventWithoutAttributeStart(Text event) { send({event, std::nullopt, Timing::start}); }
    // Nothing here pairs an end with its start; the caller has to pass the same event name to
    // both.
    static void eventWithoutAttributeEnd(Text event) { send({event, std::nullopt, Timing::end}); }
    static void eventWithSingleAttributeBegin(Text event, Text value) { send({event, value, Timing::start}); }
    static void eventWithSingleAttributeEnd(Text event, Text value) { send({event, value, Timing::end}); }

private:
    using Timing = AnalyticsEvent::Timing;
    // The one way out to the host: the methods above differ only in how they fill the event.
    static void send(const AnalyticsEvent& event) { Host::current().recordEvent(event); }
};

// Keeps no state. The number of texts picks the overload: one text sends the bare event, two send
// it with a value.
class LLDataRecord {
public:
    using Text = const std::string&;

    static void record(Text event) { UmengHelper::eventWithoutAttribute(event); }
    static void record(Text event, Text value) { UmengHelper::eventWithSingleAttribute(event, value); }
    static void recordDurationStart(Text event) { UmengHelper::eventWithoutAttributeStart(event); }
    static void recordDurationEnd(Text event) { UmengHelper::eventWithoutAttributeEnd(event); }
    static void recordDuationStart(Text event, Text value) { UmengHelper::eventWithSingleAttributeBegin(event, value); }
    static void recordDurationEnd(Text event, Text value) { UmengHelper::eventWithSingleAttributeEnd(event, value); }
};

}  // namespace drel
