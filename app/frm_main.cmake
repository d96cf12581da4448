# The main window FrmMain and the case form's layout tables it is built from. The layout lives
# with the case form but is compiled here, so that the main window does not depend on the case
# form's library, which itself works on the main window.
set(TRELMOR_APP_FRMMAIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frm_main.cpp
    ${PROJECT_SOURCE_DIR}/caseform/case_form_layout.cpp
    ${PROJECT_SOURCE_DIR}/caseform/case_form_properties.cpp
    ${PROJECT_SOURCE_DIR}/caseform/main_menus.cpp)
