#include "live/login/FramePwdInputKb.h"

FramePwdInputKb::FramePwdInputKb(QWidget* parent) : QFrame(parent) {}

FramePwdInputKb::~FramePwdInputKb() = default;

void FramePwdInputKb::setEchoType(int type) { m_nEchoType = type; }

void FramePwdInputKb::adjustSize(int width, int height) { setGeometry(0, 0, width, height); }
