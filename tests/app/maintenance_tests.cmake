# Tests of the database connection, maintenance, the exit sequence and Close_Recordsets.
list(APPEND TRELMOR_APP_TEST_SOURCES
    database_connection_test.cpp maintenance_test.cpp file_step_failures_test.cpp
    exit_sequence_test.cpp close_recordsets_test.cpp)
