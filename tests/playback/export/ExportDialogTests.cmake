# The export dialog: its form, OK rule, keys and pointer, and its side of
# the export run (the progress box and its tick, messages, cancel).
pomix_add_test(test_export_dialog SOURCES test_export_dialog.cpp ExportDialogTestFixture.h
  LIBS pomix_playback pomix_widgets_testroot pomix_translations LABEL unit TIMEOUT 60)
# The focus mark on each of the dialog's controls.
pomix_add_test(test_export_dialog_focus_marks SOURCES test_export_dialog_focus_marks.cpp ExportDialogTestFixture.h
  LIBS pomix_playback pomix_widgets_testroot LABEL unit TIMEOUT 60)
pomix_add_test(test_export_dialog_progress SOURCES test_export_dialog_progress.cpp ExportDialogTestFixture.h
  LIBS pomix_playback pomix_widgets_testroot pomix_avi_testsupport LABEL unit TIMEOUT 60)
# Opened from the playback screen's bar over a session on the simulator.
pomix_add_test(test_export_dialog_bar SOURCES test_export_dialog_bar.cpp
  LIBS pomix_app pomix_widgets_testroot recorder_sim LABEL e2e TIMEOUT 300)
add_dependencies(test_export_dialog_bar ZVDEC)
# The dialog's timers at their real lengths.
pomix_add_test(test_export_dialog_slow SOURCES test_export_dialog_slow.cpp ExportDialogTestFixture.h
  LIBS pomix_playback pomix_widgets_testroot pomix_avi_testsupport LABEL slow TIMEOUT 120
  CASES progressTickComesEveryThreeSeconds okComesBackFiveSecondsAfterAMessage)
