// What the log knows about a call that is being typed.
//
// Calls that share six characters lie mixed in the index, so each check looks through their whole run. Only
// the super check sees entries that wait to be sorted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/log/call_index.h"
#include "shared/log/qso_form.h"

namespace kotra::logger {

// The same call on the same band and mode.
bool CheckDupe(const LogFile& log, const CallIndex& index, const QsoForm& form);

std::vector<CallText> CallsBeginningWith(const CallIndex& index, std::string_view text, int most);

// The record of the first entry with exactly this call.
std::optional<int> FindWorkedBefore(const CallIndex& index, std::string_view call);

// The note of record `hit`, or else the first note of that station, portable or not. Empty when it has none.
std::string EarlierNote(const LogFile& log, const CallIndex& index, std::string_view call, int hit);

// The records of the call, mobile ones included, in log order.
std::vector<int> RecordsOfCall(const CallIndex& index, std::string_view call, int most);

// The keys that agree with the call field in at least five of their six places.
std::vector<std::string> SimilarKeys(const CallIndex& index, std::string_view callField, int most);

}  // namespace kotra::logger
