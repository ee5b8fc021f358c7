// The one place where a command's faults are caught: whatever escapes the
// command is shown as an Error message with its text, and the caller goes on
// with the fields as the command left them.
#pragma once

#include <exception>
#include <functional>
#include <new>

#include "base/message_sink.h"

namespace simpleks {

inline constexpr const char* kOutOfMemoryFault = "Nema dovoljno memorije za ovu operaciju!";
inline constexpr const char* kUnknownFault = "Neocekivana greska!";

// A run the user stopped. It is no fault: it passes every command boundary
// to the host that started the run, which says that it was stopped.
struct RunCancelled {};

// Returns false when a fault escaped the command.
inline bool RunCommand(MessageSink& sink, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const RunCancelled&) {
    throw;
  } catch (const std::bad_alloc&) {
    sink.ShowMessage(MessageKind::Error, kOutOfMemoryFault);
  } catch (const std::exception& fault) {
    sink.ShowMessage(MessageKind::Error, fault.what());
  } catch (...) {
    sink.ShowMessage(MessageKind::Error, kUnknownFault);
  }
  return false;
}

}  // namespace simpleks
