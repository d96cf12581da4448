# Start-up: the main window prepared from the database (list fills, captions, lengths and the
# lookup overlay).
list(APPEND TRELMOR_APP_SOURCES start_up.cpp list_fills.cpp captions_lengths.cpp)
# Start-up runs the case form's tab-order procedures, whose library itself builds on this one
# (a cycle of static libraries, which CMake links correctly). Deferred until trelmor_app exists.
cmake_language(DEFER CALL target_link_libraries trelmor_app PUBLIC trelmor_caseform)
