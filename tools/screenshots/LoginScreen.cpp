// "login": the login page as the program shows it at start, fitted to the
// screen, in the language being rendered.
#include "ScreenMakers.h"
#include "live/login/FramePwdInputKb.h"

namespace {

QWidget* makeLoginPage(QWidget* parent, QSize screen)
{
    auto* page = new FramePwdInputKb(parent);
    page->setEchoType(0);
    page->adjustSize(screen.width(), screen.height());
    return page;
}

[[maybe_unused]] const bool registered = ScreenMakers::add("login", makeLoginPage);

}  // namespace
