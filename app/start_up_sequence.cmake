# The start-up sequence: the program's windows and its single-instance lock, the main window's
# load, activation and closing, the splash and about windows and the help command.
list(APPEND TRELMOR_APP_SOURCES
    windows.cpp frm_main_start_up.cpp frm_splash.cpp splash_wait.cpp frm_about.cpp
    help_command.cpp)
