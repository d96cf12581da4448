# Tests of start-up: the list fills, the captions and lengths, the lookup overlay and the
# prepared main window.
list(APPEND TRELMOR_APP_TEST_SOURCES start_up_test.cpp captions_lengths_test.cpp
     list_fills_test.cpp)
