# Tests of the start-up sequence: the splash wait, the start, the single instance, the about
# window and the help command; and one run of the program in real (offscreen) Qt windows.
list(APPEND TRELMOR_APP_TEST_SOURCES
    splash_wait_test.cpp start_up_sequence_test.cpp single_instance_test.cpp
    about_help_test.cpp maintenance_menus_test.cpp)
if(TARGET trelmor_qtview)
  add_executable(app_qt_tests ${PROJECT_SOURCE_DIR}/tests/platform/qtview/main.cpp
                 qt/main_window_test.cpp)
  target_link_libraries(app_qt_tests PRIVATE trelmor_app trelmor_qtview GTest::gtest)
  target_compile_definitions(app_qt_tests PRIVATE
      TRELMOR_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
  gtest_discover_tests(app_qt_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
