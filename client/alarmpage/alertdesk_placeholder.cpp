// The alarm page lands here.
