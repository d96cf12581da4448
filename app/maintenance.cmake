# The database connection, backup, compaction, repair, the exit sequence and Close_Recordsets.
list(APPEND TRELMOR_APP_SOURCES
    database_connection.cpp database_files.cpp maintenance.cpp close_recordsets.cpp
    exit_sequence.cpp)
