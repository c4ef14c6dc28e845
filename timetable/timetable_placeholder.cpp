// The schedule dialog lands here.
