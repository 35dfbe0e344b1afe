#pragma once

// The code the keyboards' backspace key stands for.
constexpr char kBackspaceKeyCode = 8;
