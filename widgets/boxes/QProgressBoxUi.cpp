/*
 * Builds the progress box's widgets as children of the frame on the first setupUi and keeps them
 * for later ones, which only place them again and renew text and background. The setters for
 * progress and animation work on those widgets and drop calls made before they exist.
 */
#include "widgets/boxes/QProgressBoxUi.h"

#include "widgets/boxes/BoxButtonFilters.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/style/SharedStyles.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>

Ui_QProgressBox::~Ui_QProgressBox()
{
    // These are raw pointers to children of the frame, so the form has to be destroyed while the
    // frame still lives; otherwise the frame would have deleted them first. The filter goes before
    // its button, the movie after the label that plays it.
    delete cancelFilter;
    delete cancelButton;
    delete gifLabel;
    delete progressBar;
    delete movie;
}

int Ui_QProgressBox::setupUi(QFrame* frame, int screenWidth, int screenHeight)
{
    // On a 1920 x 1080 screen the frame's corner lands at (770, 460).
    frame->setGeometry((screenWidth - 380) / 2, (screenHeight - 160) / 2, 380, 160);

    if (!movie) {
        movie = new QMovie(QStringLiteral(":/res/res/playback/running_32x32.gif"), QByteArray(), frame);
        movie->setObjectName(QStringLiteral("movie"));
    }
    if (!gifLabel) {
        gifLabel = FramedBoxLook::makeLabel(frame, "gifLabel");
        gifLabel->setAlignment(Qt::AlignCenter);
        // The label neither owns nor starts the movie; it stands still until setMovieEnable(true).
        gifLabel->setMovie(movie);
    }
    if (!progressBar) {
        progressBar = new QProgressBar(frame);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setStyle(SharedStyles::fusion());
        progressBar->setValue(0);
    }
    const bool firstTime = !cancelButton;
    if (!cancelButton)
        cancelButton = FramedBoxLook::makeButton(frame, "cancelButton");
    if (!movie || !gifLabel || !progressBar || !cancelButton)
        return -1;

    gifLabel->setGeometry(30, 25, 40, 40);
    progressBar->setGeometry(90, 30, 260, 30);
    cancelButton->setGeometry(220, 100, 140, 40);
    // One filter per button: a second setupUi must not make another and lose the pointer to the
    // first.
    if (firstTime)
        cancelFilter = BoxButtonFilters::makeSingle(cancelButton);
    retranslateUi(frame);
    return 0;
}

void Ui_QProgressBox::retranslateUi(QFrame* frame)
{
    FramedBoxLook::applyBackground(frame);
    if (cancelButton)
        cancelButton->setText(QCoreApplication::translate("QProgressBox", "Cancel"));
}

void Ui_QProgressBox::setProgressBarValue(int value)
{
    // QProgressBar ignores values outside its range, 0 to 100 by default: 120 leaves the bar as it
    // was.
    if (progressBar)
        progressBar->setValue(value);
}

void Ui_QProgressBox::setMovieEnable(bool enable)
{
    if (!movie)
        return;
    if (enable)
        movie->start();
    else
        movie->stop();
}
