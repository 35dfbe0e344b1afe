#pragma once

// Deletes a program-wide object, if there is one, and forgets it.
template <typename T>
void deleteIfSet(T*& object)
{
    delete object;
    object = nullptr;
}
