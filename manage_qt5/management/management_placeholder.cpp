// Keeps the program library non-empty until its first screens land.
