#include "live/events/QEventSequenceNum.h"

QEventSequenceNum::QEventSequenceNum(QObject* parent) : QObject(parent) {}

QEventSequenceNum::~QEventSequenceNum() = default;

int QEventSequenceNum::init() { return 0; }

void QEventSequenceNum::startProcess() { m_started = true; }
