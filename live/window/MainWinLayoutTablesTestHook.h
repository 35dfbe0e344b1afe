#pragma once
// Test only: the next `times` sizings of the live window's layout tables
// fail as if memory had run out.
void refuseLayoutTablesForTest(int times);
