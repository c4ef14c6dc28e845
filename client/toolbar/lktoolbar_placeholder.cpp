// The tool bars land here.
