#include "live/login/RootWin.h"

RootWin::RootWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

RootWin::~RootWin() = default;

void RootWin::paintEvent(QPaintEvent*) {}
