#pragma once

class QStyle;

// A new style by factory name; falls back to Fusion, and to a plain proxy
// of the application style, so the result is never null. Owned by the caller.
QStyle* createStyleByName(const char* name);
