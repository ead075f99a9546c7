# The quiet start-up flow that the tests of the program's windows share.
add_library(hlm_testsupport_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/quietstartup.cpp
)
target_link_libraries(hlm_testsupport_app PUBLIC hlm_app)
hlm_finish_later(hlm_testsupport_app test)

hlm_test(app programmode LIBS hlm_app)
hlm_test(app programhelpusage LIBS hlm_app)

hlm_test_program(hlm_renderhelper_hanghost renderhelperhanghost.cpp LIBS hlm_app)

hlm_test(app renderhelper LIBS hlm_previews hlm_testsupport_render)
add_dependencies(tst_app_renderhelper hemloomZidididaz hlm_renderhelper_hanghost)
target_compile_definitions(tst_app_renderhelper PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_HANG_HOST_PATH="$<TARGET_FILE:hlm_renderhelper_hanghost>")

hlm_test(app instanceprotocol LIBS hlm_app)
hlm_test(app shellextensionregistration LIBS hlm_app)

hlm_test_program(hlm_singleapplication_host singleapplicationhost.cpp LIBS hlm_app)
# Some thirty starts and the instance's 40 s of frame timers: in parts.
hlm_test(app singleinstance LIBS hlm_app hlm_testsupport PARTS
  "handover: secondStartHandsOverItsFiles startsAtTheSameMomentMakeOneInstance killedInstanceDoesNotBlockTheNextStart emptyLockOfAKilledSettingsWriteHoldsUpNoStart recordedInstanceThatDoesNotServe longWaitForTheInstanceIsBounded blockOfAnotherUserIsIgnored laterInstanceLearnsOfTheRunningOne"
  "socket: clientOfAnotherUserIsRefused junkOnTheSocketIsRefused streamAfterAHugeLengthIsCutOff idleConnectionsAtTheBoundMakeRoomForANewcomer messagesUnderWayAreBounded stalledFramesAreDropped"
  "files: renderCrashOfLastRunIsSettledAtStart librarySavedAgainKeepsNoDefaultFields dataFolderAndLibraryAreTheUsersAlone")
add_dependencies(tst_app_singleinstance hemloomZidididaz hlm_singleapplication_host)
target_compile_definitions(tst_app_singleinstance PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_HOST_PATH="$<TARGET_FILE:hlm_singleapplication_host>")

hlm_test(app hemloomapplication LIBS hlm_app hlm_testsupport_gui)
hlm_test(app orderlyquit LIBS hlm_app hlm_testsupport)

hlm_test(app verifyfiles LIBS hlm_previews)
add_dependencies(tst_app_verifyfiles hemloomZidididaz)
target_compile_definitions(tst_app_verifyfiles PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")
hlm_test(app verificationdialog LIBS hlm_app)

hlm_test(app programstartupsteps LIBS hlm_app hlm_testsupport_gui)
add_dependencies(tst_app_programstartupsteps hemloomZidididaz)
target_compile_definitions(tst_app_programstartupsteps PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")
hlm_test(app mainwindow LIBS hlm_app hlm_testsupport_gui hlm_testsupport_app)

# The program under a virtual X server, with a screenshot kept in tests/artefacts.
hlm_test_program(hlm_screengrab screengrab.cpp LIBS hlm_base Qt6::Gui)
hlm_test(app mainwindowscreen LIBS hlm_app hlm_testsupport_gui)
add_dependencies(tst_app_mainwindowscreen hemloomZidididaz hlm_screengrab)
target_compile_definitions(tst_app_mainwindowscreen PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_SCREENGRAB_PATH="$<TARGET_FILE:hlm_screengrab>"
  HLM_ARTEFACTS_DIR="${CMAKE_BINARY_DIR}/tests/artefacts")
hlm_test(app preferencesdialog LIBS hlm_app hlm_testsupport_gui hlm_testsupport_app)
# The window in German: no English text left, nothing clipped at its smallest width.
hlm_test(app mainwindowlanguage LIBS hlm_app hlm_testsupport_gui hlm_testsupport_app)
# Scans the product sources (HLM_TEST_SOURCE_DIR) for the resource paths they name.
hlm_test(app programresources LIBS hlm_app)

# The private X server of the window tests.
hlm_test(app virtualdisplay LIBS Qt6::Core)

# The program under a virtual X server in a light and a dark desktop colour
# scheme; its screenshots are kept in tests/artefacts.
hlm_test(app colorschemescreens LIBS Qt6::Gui)
add_dependencies(tst_app_colorschemescreens hemloomZidididaz hlm_screengrab)
target_compile_definitions(tst_app_colorschemescreens PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_SCREENGRAB_PATH="$<TARGET_FILE:hlm_screengrab>"
  HLM_ARTEFACTS_DIR="${CMAKE_BINARY_DIR}/tests/artefacts")

# The start as real processes: shutdown signals at each of its moments (the
# host sends them through the program's own start-up steps) and in each kind
# of modal window (the other host opens them through their menu entries), and
# a blocked MIME database tool. Some fifty starts, which take minutes on
# busy cores with the sanitizers: registered in parts.
hlm_test_program(hlm_startupsignal_host startupsignalhost.cpp LIBS hlm_app)
hlm_test_program(hlm_modalsignal_host modalsignalhost.cpp LIBS hlm_app Qt6::Test)
hlm_test(app programstart PARTS
  "signals: shutdownSignalDuringTheStartEndsInOrder interruptWhilePreviewsAreDrawnEndsInOrder interruptIgnoredByTheStartingShellStaysIgnored"
  "modal: shutdownSignalInAModalWindowEndsInOrder"
  "fifos: blockedDatabaseToolHoldsUpNoStart fifoInPlaceOfAFileHoldsUpNoStart"
  "settings: settingsInTheWayAreToldInTheWindow")
add_dependencies(tst_app_programstart hemloomZidididaz hlm_startupsignal_host hlm_modalsignal_host)
target_compile_definitions(tst_app_programstart PRIVATE
  HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>"
  HLM_SIGNAL_HOST_PATH="$<TARGET_FILE:hlm_startupsignal_host>"
  HLM_MODAL_SIGNAL_HOST_PATH="$<TARGET_FILE:hlm_modalsignal_host>")

# Six starts in a row of the real program after a simulated crash of its
# reader, twice: a crash that verification pins on a design, and one that
# nothing explains.
hlm_test(app rendercrashstarts LIBS hlm_library hlm_testsupport)
add_dependencies(tst_app_rendercrashstarts hemloomZidididaz)
target_compile_definitions(tst_app_rendercrashstarts PRIVATE HLM_PROGRAM_PATH="$<TARGET_FILE:hemloomZidididaz>")
