// "export-dialog": the AVI export dialog with two cameras, a range of one
// hour and a chosen file; "export-progress": the progress box of a running
// export at 40 %. Each centred on the screen; the dialog or box alone is
// grabbed.
#include "ScreenMakers.h"

#include "core/SessionGlobals.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/boxes/QProgressBoxUi.h"

namespace {

constexpr int kShownExportPercent = 40;

std::vector<CameraTreeNVRData> shownExportCameras()
{
    CameraTreeNVRData recorder;
    recorder.text = QStringLiteral("Recorder");
    const char* names[] = {"Entrance", "Car park"};
    for (int channel = 0; channel < 2; ++channel) {
        CameraTreeCameraData camera;
        camera.channel = channel;
        camera.text = QString::fromLatin1(names[channel]);
        camera.enabled = true;
        recorder.cameras.push_back(camera);
    }
    return {recorder};
}

// The dialog's boxes live on the root window, which the rendering's root
// is until it goes.
QConvertToAviFileDialog* makeExportDialog(QWidget* parent, QSize screen)
{
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    rootWidget = parent;
    QObject::connect(parent, &QObject::destroyed, [] { rootWidget = nullptr; });
    auto* dialog = new QConvertToAviFileDialog(parent, Qt::WindowFlags());
    if (dialog->adjustSize(screen.width(), screen.height()) < 0)
        return nullptr;
    dialog->updateCameraList(shownExportCameras());
    dialog->reset();
    Ui_QConvertToAviFileDialog* ui = dialog->form();
    ui->setStartDate(QDate(2024, 5, 1));
    ui->setStartTime(QTime(10, 0));
    ui->setEndDate(QDate(2024, 5, 1));
    ui->setEndTime(QTime(11, 0));
    dialog->setFreeDataText(QStringLiteral("/home/user/Videos/entrance.avi"));
    dialog->filenameChanged(ui->getFreeDataText());
    return dialog;
}

QWidget* makeExportDialogScreen(QWidget* parent, QSize screen)
{
    QConvertToAviFileDialog* dialog = makeExportDialog(parent, screen);
    if (dialog)
        dialog->show();
    return dialog;
}

QWidget* makeExportProgressScreen(QWidget* parent, QSize screen)
{
    QConvertToAviFileDialog* dialog = makeExportDialog(parent, screen);
    if (!dialog)
        return nullptr;
    QProgressBox* box = dialog->progressBox();
    box->form()->setProgressBarValue(kShownExportPercent);
    box->form()->setMovieEnable(true);
    box->show();
    box->raise();
    return box;
}

bool registerExportDialogScreens()
{
    return ScreenMakers::add("export-dialog", makeExportDialogScreen)
        && ScreenMakers::add("export-progress", makeExportProgressScreen);
}

[[maybe_unused]] const bool registered = registerExportDialogScreens();

}  // namespace
