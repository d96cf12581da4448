// The log-on, Command1_Click: turns what the log-on frame holds into one of three user modes.
// The access word in the password box makes the administrator (maintenance and reference-table
// menus, no case form); a canine without an officer makes a viewer (the viewer password when
// security is on); an officer who is the canine's primary handler or assistant, with his own
// password, makes a handler. It fails closed: a row that cannot be found, a missing security row
// or a password that holds no value never lets anyone in.
#pragma once

namespace core {
class FrmMain;
}

namespace logon {

inline constexpr const char* kAccessWord = "PLUMBOX";

inline constexpr const char* kNoCanineText = "You MUST select a canine to work with.";
inline constexpr const char* kNoCanineTitle = "NO CANINE SELECTED";
inline constexpr const char* kViewerPasswordText = "The password that you typed is incorrect.";
inline constexpr const char* kHandlerPasswordText = "The password that you typed is incorrect";
inline constexpr const char* kIncorrectPasswordTitle = "INCORRECT PASSWORD";
inline constexpr const char* kNotHandlerText = "This officer is NOT a handler for this canine. "
                                               "You must select the correct handler for this "
                                               "canine.";
inline constexpr const char* kNotHandlerTitle = "NOT A HANDLER";

void Command1_Click(core::FrmMain& main);

} // namespace logon
