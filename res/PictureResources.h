#pragma once

// The program's pictures (":/res/res/...", ":/common_buttons/images/common_button/...")
// are compiled into the resources of every program that links pomix_res and
// registered before main runs. Calling this again is harmless; a program may
// call it to make the dependency explicit.
void pomixRegisterPictures();
