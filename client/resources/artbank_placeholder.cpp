// The resource bundle lands here.
